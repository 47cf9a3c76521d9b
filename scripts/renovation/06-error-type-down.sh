#!/usr/bin/env bash
# The base error type lives with the lowest layer: src/platform uses it and no longer
# reaches up into src/app for it.
source "$(dirname "$0")/lib.sh"

move src/app/AppError.h src/platform/AppError.h
