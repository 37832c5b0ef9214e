/*
 * Registers both simulation components and describes the fields of the second, where only position
 * is not optional.
 */
#include "match_ui/developer/match_simulation.h"

#include "match/player/human.h"

REGISTER_COMPONENT(MatchSimulation);
REGISTER_COMPONENT(SimulationHuman);

void SimulationHuman::Fields(FieldVisitor& field) {
    field.Optional("simulation", simulation);
    field("position", position);
    field.Optional("human", human);
}
