# Mavu: `make run` and `make test` set up a fresh Debian 12 machine by themselves.
.PHONY: run build test bench stress package deps resources format clean

# The builds' own makes, under this one, do not announce each folder they enter.
MAKEFLAGS += --no-print-directory

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# The optimised build of the program alone, as it is installed. The release build
# reports no steps, only what goes wrong: with nothing to build, the window is all
# there is to see.
run: deps
	@[ -x build-release/bin/mavu ] || echo "Mavu wird gebaut; beim ersten Mal dauert das einige Minuten."
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target mavu
	@build-release/bin/mavu

# The optimised program is built too, as `make run` builds it: the optimiser warns
# of things the debug build does not, and warnings are errors in both.
test: build
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target mavu
	@scripts/run-tests

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@scripts/run-bench

# Every test under the sanitizers, the window tests included, with a million
# random events on the game model.
stress: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@MAVU_STRESS_EVENTS=1000000 scripts/run-tests sanitize --timeout 3000

# The Debian package build-release/mavu_<version>_<arch>.deb. It holds the program
# alone, so only the program is built, not the release build's benchmarks and tests.
package: deps
	@cmake --preset release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
	@cmake --build --preset release --target mavu
	@cd build-release && cpack
	@packaging/check-install "$$(ls -t build-release/mavu_*.deb | head -1)" packaging/contents.txt >/dev/null

# Makes the embedded sounds and pictures and the program's icon anew from their generators.
resources: build
	@python3 tools/makesounds.py
	@cmake --build --preset default --target makepictures
	@build/bin/makepictures resources/pictures
	@cmake --build --preset default --target makeicon
	@build/bin/makeicon resources/icons

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-release build-sanitize
