/*
 * Supplies the tile cache with scratch memory, tile storage by plain copy, and polygon flags. For
 * each tile the arena is reset and then handed out from the front, with the heap taking what does
 * not fit. Once a tile is meshed, the flagger marks which polygons agents may walk on.
 */
#include "platform/navigation/TileCacheSupport.h"

#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

namespace engine {

TileArena::TileArena(size_t capacity) : _capacity(capacity) {
    _buffer = static_cast<unsigned char*>(dtAlloc(_capacity, DT_ALLOC_PERM));
    _overflow.reserve(16);
}

TileArena::~TileArena() {
    ReleaseOverflow();
    dtFree(_buffer);
}

void TileArena::ReleaseOverflow() {
    for (void* p : _overflow)
        dtFree(p);
    _overflow.clear();
}

// Invalidates everything handed out since the last reset. Contents are not carried over, so the
// old buffer can be freed before the new one is allocated.
void TileArena::reset() {
    ReleaseOverflow();
    if (_needed > _capacity) {
        dtFree(_buffer);
        // Half as much again leaves headroom: a tile that needed 200 KB gets a 300 KB buffer for
        // the next.
        _capacity = _needed + _needed / 2;
        _buffer = static_cast<unsigned char*>(dtAlloc(_capacity, DT_ALLOC_PERM));
    }
    _top = 0;
    _needed = 0;
}

void* TileArena::alloc(const size_t size) {
    // Rounds up to a multiple of 16 to keep later blocks aligned: 20 becomes 32.
    const size_t rounded = (size + 15) & ~size_t(15);
    // Counts heap blocks as well, so reset learns the tile's full demand.
    _needed += rounded;
    if (_buffer && _top + rounded <= _capacity) {
        void* p = _buffer + _top;
        _top += rounded;
        return p;
    }
    // _top stays put, so a smaller request can still fit the buffer later. If the heap fails, the
    // caller gets null.
    void* p = dtAlloc(rounded, DT_ALLOC_TEMP);
    if (p) _overflow.push_back(p);
    return p;
}

dtStatus PlainTileCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                       unsigned char* compressed, const int maxCompressedSize,
                                       int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PlainTileCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                         unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void WalkableFlagger::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                              unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Read before the area is overwritten, because the flag depends on the original value.
        // Polygons left with flag 0 match no filter that requires a flag, so paths avoid them.
        const bool walkable = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
        polyAreas[i] = walkable ? 0 : polyAreas[i];
        polyFlags[i] = walkable ? kWalk : 0;
    }
}

} // namespace engine
