/*
 * Narrows the shared references to the kind assistants use, giving null for another kind, and adds
 * the wait points to the reflected fields.
 */
#include "assistants/Assistant.h"

#include "customers/CharacterReferences.h"
#include "platform/data/Fields.h"

CharacterReferences* Assistant::References() const { return dynamic_cast<CharacterReferences*>(SharedReferences()); }

void Assistant::Reflect(engine::Fields& f) {
    AICharacter::Reflect(f);
    f("WaitPoints", WaitPoints);
}
