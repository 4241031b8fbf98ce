package com.Cadrel.sdk.eng.helper;

import com.lanesplit.eng.DesktopHost;
import com.lanesplit.eng.GamePlayer;

/**
 * The advert bridge. On desktop every advert is ready and shows at once: a rewarded one reports
 * shown, rewarded and closed, the others shown and closed; a banner closes when hidden. Scripts of
 * the desktop host make flags false and shows skip or fail.
 */
public final class AdBridge {
    private static final AdBridge instance = new AdBridge();

    private AdBridge() {}

    public static AdBridge getInstance() {
        return instance;
    }

    private static String outcome(String method) {
        return DesktopHost.outcome(method);
    }

    private static boolean flag(String method) {
        DesktopHost.record(method);
        return !"false".equalsIgnoreCase(outcome(method));
    }

    private static void event(String adType, String eventType, String scene) {
        GamePlayer.SendMessage("(cadsdk_callback)", "OnAdResult", "{\"adType\":\"" + adType + "\",\"eventType\":\"" + eventType
                + "\",\"adId\":" + (scene == null ? "null" : DesktopHost.quote(scene)) + "}");
    }

    private static void show(String method, String adType, String scene, boolean rewarded) {
        DesktopHost.record(method, scene);
        String how = String.valueOf(outcome(method));
        if (how.equalsIgnoreCase("fail")) {
            event(adType, "onAdFailed", scene);
            return;
        }
        event(adType, "onAdShow", scene);
        if (rewarded && !how.equalsIgnoreCase("skip")) event(adType, "onAdReward", scene);
        event(adType, "onAdClose", scene);
    }

    public void showRewardAd(String scene) {
        show("showRewardAd", "reward", scene, true);
    }

    public boolean isRewardFlag() {
        return flag("isRewardFlag");
    }

    public void showRewardInterstitialAd(String scene) {
        show("showRewardInterstitialAd", "rewardInters", scene, true);
    }

    public boolean isRewardIntersFlag() {
        return flag("isRewardIntersFlag");
    }

    public void showInterstitialAd(String scene) {
        show("showInterstitialAd", "inters", scene, false);
    }

    public boolean isIntersFlag() {
        return flag("isIntersFlag");
    }

    public void showBannerAd() {
        DesktopHost.record("showBannerAd");
        event("banner", "onAdShow", "");
    }

    public void hideBannerAd() {
        DesktopHost.record("hideBannerAd");
        event("banner", "onAdClose", "");
    }

    public void showNativeAd(String scene) {
        show("showNativeAd", "native", scene, false);
    }

    public void hideNativeAd() {
        DesktopHost.record("hideNativeAd");
    }

    public boolean isNativeFlag() {
        return flag("isNativeFlag");
    }

    public void showTemplateAd(String scene) {
        show("showTemplateAd", "template", scene, false);
    }

    public void hideTemplateAd() {
        DesktopHost.record("hideTemplateAd");
    }

    public boolean isTemplateFlag() {
        return flag("isTemplateFlag");
    }

    public void showPatchAd(String layout) {
        DesktopHost.record("showPatchAd", layout);
    }

    public void hidePatchAd() {
        DesktopHost.record("hidePatchAd");
    }

    public boolean getPatchFlag() {
        return flag("getPatchFlag");
    }
}
