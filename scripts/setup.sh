#!/usr/bin/env bash
# Installs the Debian packages the viewer needs (the sanitizer builds' clang among them), then
# configures and builds it into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libglm-dev libfmt-dev libassimp-dev libstb-dev libcurl4-openssl-dev libicu-dev nlohmann-json3-dev libmimalloc-dev
  default-jdk-headless assimp-testmodels
  libsdl2-dev libimgui-dev libgl-dev libgl1-mesa-dri libfontconfig-dev fonts-ipafont-gothic
  xvfb xauth
  clang libclang-rt-14-dev llvm  # llvm: llvm-symbolizer, so that sanitizer and fuzzer reports name functions
)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${packages[@]}"

# The developer preset: warnings are errors (a plain cmake configure leaves them warnings).
cmake --preset dev
cmake --build build -j"$(nproc)"
