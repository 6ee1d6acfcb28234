package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface GlassPwrKeyDblPressCallback {
    void onGlassPwrKeyDblPress();
}
