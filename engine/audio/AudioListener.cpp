/*
 * Tracks the one active listener: the latest enabled wins, and another's disabling or destruction
 * leaves it alone.
 */
#include "engine/audio/AudioListener.h"

namespace eng {

void AudioListener::OnEnable() { active = this; }
void AudioListener::OnDisable() {
    if (active == this) active = nullptr;
}
AudioListener::~AudioListener() {
    if (active == this) active = nullptr;
}

}  // namespace eng
