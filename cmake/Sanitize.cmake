# MV_SANITIZE builds every target, our libraries and suites alike, with the sanitizers named as
# -fsanitize takes them: "address,undefined" or "thread" (clang). A finding stops the program, so
# a suite that trips one fails instead of printing and passing.
set(MV_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined or thread); empty for none")
if(MV_SANITIZE)
  add_compile_options(-fsanitize=${MV_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MV_SANITIZE})
endif()
