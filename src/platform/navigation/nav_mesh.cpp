/*
 * Builds a Detour navigation mesh from a flat field by way of Recast. MarkGround lays a grid of
 * walkable cells and cuts out the obstacles, TracePolygons turns what is left into convex
 * polygons, and BuildNavMesh packs these into a mesh of a single tile. Library steps that report
 * success go through Require, so a failure in one of them ends the build with an exception.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <stdexcept>

namespace hm {
namespace {

constexpr float kFinestCell = 0.5f;
constexpr float kMostCellsPerSide = 200;  // A larger field gets coarser cells, so building always takes a moment.
constexpr float kCellHeight = 1;
constexpr int kHeadroomCells = 3;
constexpr int kClimbCells = 1;
constexpr int kClearanceCells = 1;
constexpr float kOutlineErrorCells = 0.9f;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation field has no ground to walk on.");
}

// Recast objects must go back through Recast's own free functions, so each pointer carries its
// deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<rcCompactHeightfield> MarkGround(rcContext& context, const NavField& field) {
    const glm::vec2 size = field.walkable.max - field.walkable.min;
    Require(size.x > 0 && size.y > 0);
    // A field of 100 by 60 keeps cells of 0.5, while the default field of 800 by 800 gets cells of
    // 4. Clearance is counted in cells and grows with them.
    const float cell = std::max({kFinestCell, size.x / kMostCellsPerSide, size.y / kMostCellsPerSide});
    // The floor of the grid lies one cell below zero, so the top of the spans added below, from 0
    // to 1, comes out at y = 0.
    const float low[] = {field.walkable.min.x, -kCellHeight, field.walkable.min.y};
    const float high[] = {field.walkable.max.x, kHeadroomCells * kCellHeight, field.walkable.max.y};
    int columns = 0;
    int rows = 0;
    rcCalcGridSize(low, high, cell, &columns, &rows);

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, columns, rows, low, high, cell, kCellHeight));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Require(rcAddSpan(&context, *solid, column, row, 0, 1, RC_WALKABLE_AREA, kClimbCells));
        }
    }

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *solid, *ground));
    for (const GroundRect& obstacle : field.obstacles) {
        const float from[] = {obstacle.min.x, low[1], obstacle.min.y};
        const float to[] = {obstacle.max.x, high[1], obstacle.max.y};
        rcMarkBoxArea(&context, from, to, RC_NULL_AREA, *ground);
    }
    // Must follow the marking of obstacles, so that the margin is taken from around them as well
    // as from the rim of the field.
    Require(rcErodeWalkableArea(&context, kClearanceCells, *ground));
    return ground;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& ground) {
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // A minimum region size of 0 keeps even small islands of ground.
    Require(rcBuildRegionsMonotone(&context, ground, 0, 0, 0));
    Require(rcBuildContours(&context, ground, kOutlineErrorCells, 0, *outlines));
    // A field wholly covered by obstacles gets this far without an error and is caught by the
    // polygon count.
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0);
    std::fill_n(polygons->flags, polygons->npolys, 1);  // Queries skip polygons without a flag.
    return polygons;
}

}  // namespace

std::unique_ptr<dtNavMesh> BuildNavMesh(const NavField& field) {
    rcContext context(false);
    const auto polygons = TracePolygons(context, *MarkGround(context, field));

    // Without a detail mesh, Detour triangulates the polygons itself, which is enough for flat
    // ground.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    tile.cs = polygons->cs;
    tile.ch = polygons->ch;
    // Detour wants these two in world units, not in cells.
    tile.walkableHeight = kHeadroomCells * kCellHeight;
    tile.walkableClimb = kClimbCells * kCellHeight;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&tile, &data, &dataSize));
    auto mesh = std::make_unique<dtNavMesh>();
    // The flag hands the data to the mesh, which frees it with the tile.
    Require(dtStatusSucceed(mesh->init(data, dataSize, DT_TILE_FREE_DATA)));
    return mesh;
}

}  // namespace hm
