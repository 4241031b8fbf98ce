/*
 * Fills a guide step from its JSON object, one call per field, with enum fields matched against
 * the name arrays in the header. The key strings, odd spellings included, are the file format and
 * must match the data.
 */
#include "data/GuideStep.h"

void GuideStep::Read(TableReader& r) {
    // -1 is the value of the first name, Step0, so "Step2_1" at index 7 gives 6.
    r.ReadEnum("setpIndex", setpIndex, kGuideStepIdNames, -1);
    r.Read("eventName", eventName);
    r.Read("targetRootNode", targetRootNode);
    r.Read("targetName", targetName);
    r.Read("innerOffest", innerOffest);
    r.ReadEnum("guideType", guideType, kGuideTypeNames);
    r.ReadEnum("translateType", translateType, kTranslateTypeNames);
    r.Read("isCloseView", isCloseView);
    r.Read("isForce", isForce);
    r.Read("showFinger", showFinger);
    r.Read("delayShowFinger", delayShowFinger);
    r.Read("delayShowFingerTimer", delayShowFingerTimer);
    r.ReadEnum("fingerPosType", fingerPosType, kFingerPosTypeNames);
    r.Read("fingerPos", fingerPos);
    r.Read("showTips", showTips);
    r.ReadEnum("tipAnchorType", tipAnchorType, kTipAnchorTypeNames);
    r.Read("tip_txt", tip_txt);
    r.Read("tipPos", tipPos);
    r.Read("size", size);
}
