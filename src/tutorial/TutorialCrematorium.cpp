/*
 * Binds the crematorium's conveyor by name; the inherited watcher does the rest.
 */
#include "tutorial/TutorialCrematorium.h"

#include "platform/data/Fields.h"
#include "tutorial/TutorialConveyorEventSource.h"

void TutorialCrematorium::Reflect(engine::Fields& f) { f("_conveyor", _conveyor); }
