package com.modelviewer.tests;

import java.lang.management.ManagementFactory;
import javax.management.ObjectName;

/** The VM's own count of JNI global references, as its thread dump reports it. */
public final class JvmReferences {
    private JvmReferences() {}

    public static int globalReferenceCount() throws Exception {
        String dump = (String) ManagementFactory.getPlatformMBeanServer().invoke(
                new ObjectName("com.sun.management:type=DiagnosticCommand"), "threadPrint",
                new Object[] {new String[0]}, new String[] {String[].class.getName()});
        String marker = "JNI global refs: ";
        int start = dump.indexOf(marker) + marker.length();
        int end = dump.indexOf(',', start);
        return Integer.parseInt(dump.substring(start, end).trim());
    }
}
