#pragma once
// How the navigation mesh is voxelised and how big the crowd may get. The defaults suit the game's
// characters (0.5 m radius, 2 m tall, stepping 0.4 m) on a level of a few hundred metres a side.

namespace engine {

struct NavBuildSettings {
    float cellSize = 0.2f;      // metres, horizontal voxel size; > 0. Smaller: tighter edges, slower build
    float cellHeight = 0.1f;    // metres, vertical voxel size; > 0
    float agentHeight = 2.f;    // metres of clearance an agent needs; > 0
    float agentRadius = 0.5f;   // metres; walls and obstacles are kept this far from the mesh's edge
    float agentMaxClimb = 0.4f; // metres; ledges up to this high are stepped over
    float agentMaxSlope = 45.f; // degrees; steeper surfaces are not walkable
    int tileSize = 32;          // cells per tile side; [16, 255]. An obstacle rebuilds the tiles it touches
    float edgeMaxError = 1.3f;  // cells; how far a simplified mesh edge may stray from the voxels
    int maxObstacles = 256;     // NavObstacles switched on at once
    int maxAgents = 128;        // NavAgents enabled at once
    float maxAgentRadius = 1.f; // metres; the largest NavAgent radius the crowd plans for
};

} // namespace engine
