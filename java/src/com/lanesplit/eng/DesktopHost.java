package com.lanesplit.eng;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Controls the simulated store and adverts behind the desktop activity: every call is recorded
 * with its arguments, outcomes are scripted per method, and the answers are messages sent within
 * the call (they arrive on the next frame). Nothing here starts a thread or a timer.
 */
public final class DesktopHost {
    static final String RECEIVER = "(cadsdk_callback)";

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> outcomes = new HashMap<>();
    private static final Map<String, String> packs = new HashMap<>();
    private static final Map<String, String> assetListings = new HashMap<>();
    private static String remoteConfig = "{}";

    private DesktopHost() {}

    /** Forgets calls, scripts, packs and the remote configuration: everything succeeds again. */
    public static synchronized void reset() {
        calls.clear();
        outcomes.clear();
        packs.clear();
        assetListings.clear();
        remoteConfig = "{}";
        GameActivity.resetState();
    }

    /**
     * Scripts a method's outcome: "login" fail; "pay" fail or cancel; a flag method "false";
     * "showRewardAd" and the other shows skip or fail; "getNetworkType" the word to answer;
     * "reqProductInfo" or "reqSubStatus" fail; any method "throw" (the call raises); an empty
     * outcome removes the script.
     */
    public static synchronized void script(String method, String outcome) {
        if (outcome == null || outcome.isEmpty()) outcomes.remove(method);
        else outcomes.put(method, outcome);
    }

    public static synchronized void setRemoteConfig(String text) {
        remoteConfig = text == null ? "{}" : text;
    }

    /** A pack the host holds, delivered from folder. */
    public static synchronized void addPack(String packName, String folder) {
        packs.put(packName, folder);
    }

    /** What the activity's asset listing answers for a folder, as a JSON array text. */
    public static synchronized void setAssetListing(String dir, String jsonArray) {
        assetListings.put(dir, jsonArray);
    }

    /** Sends count copies of a message to the receiver within this call (load runs). */
    public static void repeat(int count, String method, String message) {
        for (int i = 0; i < count; i++) send(method, message);
    }

    /** The calls so far, as a JSON array of {"method": name, "args": [...]}. */
    public static synchronized String calls() {
        return "[" + String.join(",", calls) + "]";
    }

    public static synchronized void clearCalls() {
        calls.clear();
    }

    /** Records a call; the advert bridge records through here too. */
    public static synchronized void record(String method, Object... args) {
        StringBuilder list = new StringBuilder("[");
        for (int i = 0; i < args.length; i++) {
            if (i > 0) list.append(',');
            Object a = args[i];
            if (a == null) list.append("null");
            else if (a instanceof String) list.append(Json.quote((String) a));
            else list.append(a);
        }
        calls.add(Json.object().put("method", method).raw("args", list + "]").toString());
        if ("throw".equals(outcomes.get(method))) throw new IllegalStateException("scripted failure of " + method);
    }

    public static synchronized String outcome(String method) {
        return outcomes.get(method);
    }

    static synchronized String remoteConfig() {
        return remoteConfig;
    }

    static synchronized String pack(String name) {
        return packs.get(name);
    }

    static synchronized String assetListing(String dir) {
        return assetListings.getOrDefault(dir, "[]");
    }

    public static String quote(String text) {
        return Json.quote(text);
    }

    static void send(String method, String message) {
        GamePlayer.SendMessage(RECEIVER, method, message);
    }
}
