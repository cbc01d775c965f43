package org.lodestone.rally;

/** As much of an activity as it takes to load the game and call every native method. */
public class AppActivity {
    static {
        System.loadLibrary("lodestone");
    }

    private static native void nativeInitGPGS(AppActivity activity);
    private static native void nativeOnActivityCreated(AppActivity activity, Object savedState);
    private static native void nativeOnActivityStarted(AppActivity activity);
    private static native void nativeOnActivityResumed(AppActivity activity);
    private static native void nativeOnActivityPaused(AppActivity activity);
    private static native void nativeOnActivitySaveInstanceState(AppActivity activity, Object outState);
    private static native void nativeOnActivityStopped(AppActivity activity);
    private static native void nativeOnActivityDestroyed(AppActivity activity);
    private static native void nativeOnActivityResult(
            AppActivity activity, int requestCode, int resultCode, Object intent);

    /** Goes through a whole life, on a thread of its own as an activity would. */
    static void live() throws InterruptedException {
        AppActivity activity = new AppActivity();
        Thread thread = new Thread(() -> {
            nativeInitGPGS(activity);
            nativeOnActivityCreated(activity, null);
            nativeOnActivityStarted(activity);
            nativeOnActivityResumed(activity);
            nativeOnActivityResult(activity, 9001, -1, new Object());
            nativeOnActivityPaused(activity);
            nativeOnActivitySaveInstanceState(activity, new Object());
            nativeOnActivityStopped(activity);
            nativeOnActivityDestroyed(activity);
        });
        thread.start();
        thread.join();
    }
}
