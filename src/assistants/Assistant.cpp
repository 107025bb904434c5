#include "ai/Assistant.h"

#include "platform/data/Fields.h"

void Assistant::Reflect(engine::Fields& f) {
    AICharacter::Reflect(f);
    f("WaitPoints", WaitPoints);
}
