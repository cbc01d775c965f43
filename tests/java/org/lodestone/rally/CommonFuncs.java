package org.lodestone.rally;

import java.nio.charset.StandardCharsets;

/** Remembers the last thing that the game asked for. */
public class CommonFuncs {
    private static volatile String lastCall = "";

    public static void openUrl(String url) {
        if (url.isEmpty()) {
            throw new IllegalArgumentException("no address");
        }
        lastCall = url;
    }

    public static void onClickShare(String title, String text, String extra) {
        lastCall = title + "|" + text + "|" + extra;
    }

    /** In standard UTF-8, so that the answer does not pass through the encoding under test. */
    static byte[] lastCall() {
        return lastCall.getBytes(StandardCharsets.UTF_8);
    }
}
