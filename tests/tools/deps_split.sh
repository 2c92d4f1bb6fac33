#!/bin/bash
# What `make play` installs is what building and running the game needs;
# the tests' packages come only with `make test` and `make bench`: the play
# set holds none of them and lies inside the test set, each target asks for
# its own set, and the game's own configuration finds no GoogleTest.
#   deps_split.sh SOURCE_DIR SCRATCH_DIR
set -u
src="${1:?source dir}"
scratch="${2:?scratch dir}"
fail() { echo "deps_split: $*" >&2; exit 1; }

play=$("$src/tools/deps.sh" --list play) || fail "no play set"
test=$("$src/tools/deps.sh" --list test) || fail "no test set"
for p in clang libclang-rt-14-dev libgtest-dev libgmock-dev xvfb xdotool imagemagick sox python3 ccache; do
    grep -qx "$p" <<<"$play" && fail "make play installs $p, a package of the tests"
    grep -qx "$p" <<<"$test" || fail "make test does not install $p"
done
for p in $play; do
    grep -qx "$p" <<<"$test" || fail "$p is in the play set but not in the test set"
done
"$src/tools/deps.sh" nonsense 2>/dev/null && fail "an unknown set was accepted"

# Each target's set, as make would run it (-n runs nothing).
for t in play release; do
    out=$(make -n -C "$src" "$t" 2>&1)
    grep -q "tools/deps.sh play" <<<"$out" || fail "make $t does not install the play set"
    grep -q "tools/deps.sh test" <<<"$out" && fail "make $t installs the test set"
done
for t in test testbuild bench fuzz; do
    out=$(make -n -C "$src" "$t" 2>&1)
    grep -q "tools/deps.sh test" <<<"$out" || fail "make $t does not install the test set"
done
grep -qx "make test" "$src/.ci/run" || fail ".ci/run does not run make test"

# The game's configuration (as make play makes it) with GoogleTest out of reach.
rm -rf "$scratch"
cmake -S "$src" -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$scratch.log" 2>&1 ||
    { cat "$scratch.log" >&2; fail "the game's configuration needs a package of the tests"; }
rm -rf "$scratch" "$scratch.log"
echo "deps_split: ok"
