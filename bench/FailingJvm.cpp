// Preloaded into the player, stands in for a Java VM that cannot start: the baseline of the
// start-up comparison, a player that pays nothing for Java.

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM**, void**, void*) { return JNI_ERR; }
