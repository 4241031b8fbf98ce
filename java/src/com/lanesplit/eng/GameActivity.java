package com.lanesplit.eng;

import java.util.Locale;

/**
 * The app's activity as the store channel calls it. On desktop it hosts a simulated store: sign-in,
 * purchases, products, subscriptions, remote configuration, games account and asset packs answer
 * as the phone's would, by messages sent within the call. Everything else is recorded and answers
 * its neutral value.
 */
public class GameActivity {
    static final String PLAYER_ID = "desktop-player-1";
    static final String PLAYER_NAME = "Desktop Rider";

    private static int orderCount;
    private static String snapshot = "";

    static synchronized void resetState() {
        orderCount = 0;
        snapshot = "";
    }

    private static boolean scripted(String method, String outcome) {
        return outcome.equalsIgnoreCase(String.valueOf(DesktopHost.outcome(method)));
    }

    // --- sign-in and purchases ------------------------------------------------------------------

    public void login() {
        DesktopHost.record("login");
        if (scripted("login", "fail")) {
            DesktopHost.send("OnLoginSuc", "");
            return;
        }
        DesktopHost.send("OnLoginSuc", Json.object().put("userId", PLAYER_ID).put("username", PLAYER_NAME)
                .put("token", "desktop-login-token").put("userpic", "").toString());
    }

    public void pay(String request) {
        DesktopHost.record("pay", request);
        String productId = Json.textOf(request, "productId");
        int order;
        synchronized (GameActivity.class) {
            order = ++orderCount;
        }
        String orderId = "desktop-order-" + order;
        Json answer = Json.object();
        if (scripted("pay", "fail")) {
            answer.put("state", false).put("productId", productId).put("cpOrderId", orderId).put("code", "6").put("msg", "payment failed");
        } else if (scripted("pay", "cancel")) {
            answer.put("state", false).put("productId", productId).put("cpOrderId", orderId).put("code", "1").put("msg", "user canceled");
        } else {
            answer.put("state", true).put("productId", productId).put("cpOrderId", orderId)
                    .put("token", "desktop-purchase-token-" + order).put("code", "0").put("msg", "");
        }
        DesktopHost.send("OnPaySuc", answer.toString());
    }

    public void reqProductInfo() {
        DesktopHost.record("reqProductInfo");
        DesktopHost.send("OnProductResult", scripted("reqProductInfo", "fail") ? "false" : "true");
    }

    public String getProductInfo() {
        DesktopHost.record("getProductInfo");
        return "[" + product("first_purchase_discount", "First purchase discount", "$0.99", "990000", "$1.99") + ","
                + product("first_purchase_base", "First purchase", "$1.99", "1990000", "$1.99") + "]";
    }

    private static String product(String id, String name, String price, String micros, String original) {
        String offer = Json.object().put("price", price).put("priceCurrencyCode", "USD").put("priceMicros", micros).toString();
        return Json.object().put("id", id).put("name", name).put("desc", name).put("type", 0).raw("oneTimeOfferDetails", "[" + offer + "]")
                .put("price", price).put("originalPrice", original).put("priceCurrencyCode", "USD").toString();
    }

    public void reqSubStatus() {
        DesktopHost.record("reqSubStatus");
        DesktopHost.send("OnSubResult", scripted("reqSubStatus", "fail") ? "false" : "true");
    }

    /** Product id to state; expiries in seconds, as the store reports them. The desktop one has lapsed. */
    public String getAllSubInfo() {
        DesktopHost.record("getAllSubInfo");
        String state = Json.object().put("productId", "vip_week").put("expireTime", 1700000000L).put("expireVaild", false).toString();
        return Json.object().raw("vip_week", state).toString();
    }

    public void skipSub() {
        DesktopHost.record("skipSub");
    }

    public void showReviewAlert() {
        DesktopHost.record("showReviewAlert");
    }

    public void startAppStore(String packageName) {
        DesktopHost.record("startAppStore", packageName);
    }

    // --- analytics, configuration and device ----------------------------------------------------------

    public void track(String event) {
        DesktopHost.record("track", event);
    }

    public void trackUserSet(String properties) {
        DesktopHost.record("trackUserSet", properties);
    }

    public String getNetworkType() {
        DesktopHost.record("getNetworkType");
        String word = DesktopHost.outcome("getNetworkType");
        return word == null ? "WIFI" : word;
    }

    public void reqRemoteConfig() {
        DesktopHost.record("reqRemoteConfig");
        DesktopHost.send("OnRemoteResult", DesktopHost.remoteConfig());
    }

    public void showPrivacyOptions() {
        DesktopHost.record("showPrivacyOptions");
    }

    public boolean isEURegion() {
        DesktopHost.record("isEURegion");
        return scripted("isEURegion", "true");
    }

    public void openWifiSettings() {
        DesktopHost.record("openWifiSettings");
    }

    public void openPhoneSettings() {
        DesktopHost.record("openPhoneSettings");
    }

    public void phoneVibrate(String type) {
        DesktopHost.record("phoneVibrate", type);
    }

    public String getDeviceInfo() {
        DesktopHost.record("getDeviceInfo");
        Runtime rt = Runtime.getRuntime();
        return Json.object().put("gaid", "00000000-0000-0000-0000-000000000000").put("availRuntimeMemory", rt.freeMemory() / (1024 * 1024))
                .put("systemRuntimeMemory", Long.toString(rt.maxMemory() / (1024 * 1024))).put("gameVersion", "1.0").put("gameCode", 1)
                .put("gamePackage", "com.lanesplit.game").put("gameSHA1", "").put("country", Locale.getDefault().getCountry())
                .toString();
    }

    // --- games account ------------------------------------------------------------------------------

    private static void snapshotAnswer(String type, String code, String data) {
        DesktopHost.send("OnSnapshotResult", Json.object().put("type", type).put("code", code).put("data", data).toString());
    }

    public void loginGooglePlayGame() {
        DesktopHost.record("loginGooglePlayGame");
        if (scripted("loginGooglePlayGame", "fail")) {
            snapshotAnswer("login", "2000", "not signed in");
            return;
        }
        snapshotAnswer("login", "2001",
                Json.object().put("player_id", PLAYER_ID).put("player_name", PLAYER_NAME).put("player_icon", "").toString());
    }

    public void loadSnapshot() {
        DesktopHost.record("loadSnapshot");
        String saved;
        synchronized (GameActivity.class) {
            saved = snapshot;
        }
        snapshotAnswer("load", "8000", saved);
    }

    public void saveSnapshot(String data) {
        DesktopHost.record("saveSnapshot", data);
        synchronized (GameActivity.class) {
            snapshot = data == null ? "" : data;
        }
        snapshotAnswer("save", "8001", "");
    }

    public void submitScore(String leaderboardId, String score) {
        DesktopHost.record("submitScore", leaderboardId, score);
    }

    public void showLeaderboard(String leaderboardId) {
        DesktopHost.record("showLeaderboard", leaderboardId);
    }

    private static String score(int rank) {
        return Json.object().put("rank", Integer.toString(rank)).put("rawScore", "0").put("timestampMillis", "0")
                .put("displayRank", Integer.toString(rank)).put("displayScore", "0").put("scoreHolderDisplayName", PLAYER_NAME)
                .put("scoreHolderIconImageUrl", "").toString();
    }

    public void loadCurrentPlayerLeaderboardScore(String leaderboardId, int span, int collection) {
        DesktopHost.record("loadCurrentPlayerLeaderboardScore", leaderboardId, span, collection);
        snapshotAnswer("score", "8004", Json.object().put("code", 8004).put("leaderboardId", leaderboardId).put("span", span)
                .put("leaderboardCollection", collection).raw("info", score(1)).toString());
    }

    public void loadTopScores(String leaderboardId, int span, int collection, int maxResults, boolean forceReload) {
        DesktopHost.record("loadTopScores", leaderboardId, span, collection, maxResults, forceReload);
        snapshotAnswer("topScores", "8005", Json.object().put("code", 8005).put("leaderboardId", leaderboardId).put("span", span)
                .put("leaderboardCollection", collection).raw("infos", maxResults > 0 ? "[" + score(1) + "]" : "[]").toString());
    }

    public void showAchievements() {
        DesktopHost.record("showAchievements");
    }

    public void unlockAchievement(String achievementId) {
        DesktopHost.record("unlockAchievement", achievementId);
    }

    public void incrementAchievement(String achievementId, int incrementValue) {
        DesktopHost.record("incrementAchievement", achievementId, incrementValue);
    }

    // --- push, cross promotion and updates ------------------------------------------------------------

    public boolean isPushPermission() {
        DesktopHost.record("isPushPermission");
        return false;
    }

    public void openPush() {
        DesktopHost.record("openPush");
    }

    public String getRewardMessage(String key) {
        DesktopHost.record("getRewardMessage", key);
        return "";
    }

    public String getCrossList(String type, int count) {
        DesktopHost.record("getCrossList", type, count);
        return "[]";
    }

    public void crossAction(String action, String packageName, String type, String sceneId) {
        DesktopHost.record("crossAction", action, packageName, type, sceneId);
    }

    public String getUpdateInfo() {
        DesktopHost.record("getUpdateInfo");
        return "";
    }

    public void startUpdate() {
        DesktopHost.record("startUpdate");
    }

    // --- asset packs ----------------------------------------------------------------------------------

    private static void padAnswer(String packName, int status) {
        String data = "{packName=" + packName + ", status=" + status + "}";
        DesktopHost.send("OnPadResult", Json.object().put("code", Integer.toString(status)).put("data", data).toString());
    }

    /** Pending, downloading and transferring, then completed for a pack the host holds, else not installed. */
    public void requestAssetDelivery(String packName) {
        DesktopHost.record("requestAssetDelivery", packName);
        if (DesktopHost.pack(packName) == null) {
            padAnswer(packName, 8);
            return;
        }
        for (int status = 1; status <= 3; status++) padAnswer(packName, status);
        padAnswer(packName, 4);
    }

    public String getAssetPath(String packName) {
        DesktopHost.record("getAssetPath", packName);
        return DesktopHost.pack(packName);
    }

    public void removePack(String packName) {
        DesktopHost.record("removePack", packName);
    }

    public void cancelPack(String packName) {
        DesktopHost.record("cancelPack", packName);
    }

    /** The packaged files below a folder of the app's assets, as a JSON array of names. */
    public String listAssets(String dir) {
        DesktopHost.record("listAssets", dir);
        return DesktopHost.assetListing(dir);
    }

    void onApplicationPause(boolean paused) {
        DesktopHost.send("OnInOutResult", paused ? "out" : "in");
    }
}
