# SPDX-FileCopyrightText: 2026 The Reckora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Quick start: `make run` builds only the game and starts it, `make test` builds
# everything and runs every test; plain `make` lists the targets.
# `make package` builds the Debian package from a stripped Release build.
BUILD ?= build
PACKAGE_BUILD ?= build-package
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: help deps configure build run test bench package clean

# Plain `make`: what the targets do.
help:
	@echo "make run       install missing packages, build the game and start it"
	@echo "make test      install missing packages, build everything and run every test"
	@echo "make build     build everything (game, reckora-cli, tests, benchmarks) in $(BUILD)/"
	@echo "make bench     build and run the micro-benchmarks"
	@echo "make package   build the Debian package in $(PACKAGE_BUILD)/"
	@echo "make deps      install the Debian packages the build and the tests need"
	@echo "make clean     remove $(BUILD)/ and $(PACKAGE_BUILD)/"

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game's own target (and what it links), not the tests, benchmarks or CLI.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target reckora
	@$(BUILD)/app/reckora

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/bench/reckora-bench

# With Debian's hardening flags (dpkg-buildflags, all of them); CPack strips the programs.
package: deps
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DRECKORA_SYNC_POINTS=OFF \
	  -DRECKORA_BUILD_TESTS=OFF -DRECKORA_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@cd $(PACKAGE_BUILD) && cpack -G DEB

clean:
	@rm -rf $(BUILD) $(PACKAGE_BUILD)
