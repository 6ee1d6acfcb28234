# The JDK: javac and jar for our Java sides, the JVM the bridge embeds, and the helper that
# builds a jar, for every folder that has one.

# FindJNI needs the JDK's folder; on a machine that does not name one, take the JDK of the javac on PATH.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(MV_JAVAC javac REQUIRED)
  file(REAL_PATH ${MV_JAVAC} javacPath)
  cmake_path(GET javacPath PARENT_PATH javaBin)
  cmake_path(GET javaBin PARENT_PATH javaHome)
  set(JAVA_HOME ${javaHome} CACHE PATH "The JDK the Java bridge is built against")
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

# mv_java_jar(<target> SOURCES <files...>)
# Builds a jar into build/java/, beside the binaries; its JAR_FILE property gives the path for a class path.
function(mv_java_jar target)
  cmake_parse_arguments(JAR "" "" "SOURCES" ${ARGN})
  include(UseJava)  # here, so that its helper scripts are known in every folder that builds a jar
  # Concatenation compiled to StringBuilder calls: the invokedynamic form costs a VM milliseconds
  # of bootstrap for every new shape it meets, paid in a frame by the first calls into Java.
  set(CMAKE_JAVA_COMPILE_FLAGS -Xlint:all,-path -Werror -XDstringConcat=inline)
  add_jar(${target} SOURCES ${JAR_SOURCES} OUTPUT_DIR ${PROJECT_BINARY_DIR}/java)
endfunction()
