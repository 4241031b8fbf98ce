/*
 * Fires onClick from code or pointer clicks, unless not interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
