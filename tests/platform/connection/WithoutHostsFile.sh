#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: WithoutHostsFile.sh BINARY TEST [BINARY TEST ...]
# Runs each GoogleTest case as a minimal root made by debootstrap would: with
# no entry in /etc/hosts (an empty file bound over it in a mount namespace of
# its own). Exit 77, skipped, where no mount namespace is allowed.
set -eu
if [ ! -e /etc/hosts ]; then
  while [ $# -gt 0 ]; do "$1" --gtest_filter="$2"; shift 2; done
  exit 0
fi
if ! unshare -m true 2>/dev/null; then
  echo "no mount namespace allowed here"
  exit 77
fi
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
unshare -m sh -eu -c '
  empty=$1; shift
  mount --make-rprivate /
  mount --bind "$empty" /etc/hosts
  while [ $# -gt 0 ]; do "$1" --gtest_filter="$2"; shift 2; done
' sh "$empty" "$@"
