/*
 * Builds the clips, then makes the library findable through the current world until it is
 * destroyed.
 */
#include "app/ClipLibrary.h"

namespace app {

ClipLibrary::ClipLibrary(engine::ClipSamples samples) : ClipShelf(engine::MakeClips(samples)) {
    engine::WorldContext::Current().Install<const ClipLibrary>(this);
}

ClipLibrary::~ClipLibrary() { engine::WorldContext::Uninstall<const ClipLibrary>(this); }

} // namespace app
