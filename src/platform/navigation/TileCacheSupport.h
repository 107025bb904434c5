#pragma once
// Private to the navigation library: the three services DetourTileCache asks its owner for.

#include <vector>

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace engine {

// Scratch memory for rebuilding a tile. The tile cache frees nothing it takes from here; it resets
// the whole arena before each tile, so one buffer is reused forever. A tile that needs more than
// the buffer holds is served from the heap once, and the buffer grows at the next reset to fit.
class TileArena : public dtTileCacheAlloc {
public:
    explicit TileArena(size_t capacity);
    ~TileArena() override;
    TileArena(const TileArena&) = delete;
    TileArena& operator=(const TileArena&) = delete;

    void reset() override;
    void* alloc(const size_t size) override;
    void free(void*) override {}

private:
    void ReleaseOverflow();

    unsigned char* _buffer = nullptr;
    size_t _capacity = 0;
    size_t _top = 0;
    size_t _needed = 0;
    std::vector<void*> _overflow;
};

// Tiles are kept as they are: a level's worth of layers is small, and copying is cheaper than any
// codec when an obstacle rebuilds a tile.
class PlainTileCompressor : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// Gives every walkable polygon the one flag the agents' filter asks for.
class WalkableFlagger : public dtTileCacheMeshProcess {
public:
    static constexpr unsigned short kWalk = 1;
    void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override;
};

} // namespace engine
