#!/bin/sh
# Renders the graph of our modules, as CMake sees their declared dependencies, into
# docs/module-graph.svg. Needs graphviz (`dot`); the build does not.
set -e
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build"
cp cmake/CMakeGraphVizOptions.cmake "$work/build/"
cmake -S . -B "$work/build" -DTB_TESTS=OFF -DTB_BENCH=OFF --graphviz="$work/modules.dot" > /dev/null
dot -Tsvg -Grankdir=BT "$work/modules.dot" -o docs/module-graph.svg
