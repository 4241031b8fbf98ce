#pragma once
// Registers the UI components (with their template fields) and the template node key "rect":
//   "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//            "anchoredPosition": [x, y], "sizeDelta": [w, h], "offsetMin": [x, y], "offsetMax": [x, y]}
// which makes the node's transform a RectTransform. Enum fields take their names ("Sliced",
// "MiddleCenter") or their numbers.

namespace eng {

class ComponentRegistry;

void RegisterUi(ComponentRegistry& registry);

}  // namespace eng
