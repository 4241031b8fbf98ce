/*
 * Registers M_G_Road under the name "M_G_Road" and ties six of its members to field names. The
 * numbers declared in the class are the starting values of those fields.
 */
#include "gameplay/road/RegisterRoad.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/road/M_G_Road.h"

void RegisterRoad(eng::ComponentRegistry& registry) {
    registry.Register<M_G_Road>("M_G_Road")
        .Field("tunnelOffset", &M_G_Road::tunnelOffset)
        .Field("tunnelHalfLength", &M_G_Road::tunnelHalfLength)
        .Field("pieceLength", &M_G_Road::pieceLength)
        .Field("activePieceCount", &M_G_Road::activePieceCount)
        .Field("instantiateBudgetPerFrame", &M_G_Road::instantiateBudgetPerFrame)
        .Field("isTrainMoving", &M_G_Road::isTrainMoving);
}
