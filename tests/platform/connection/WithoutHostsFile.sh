#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: WithoutHostsFile.sh BINARY TEST [BINARY TEST ...]
# Runs each GoogleTest case as in a minimal root made by debootstrap, which
# writes no /etc/hosts: a copy of /etc without it is mounted over /etc in a
# mount namespace of the test's own. Exit 77, skipped, where no mount
# namespace is allowed.
set -eu
if [ ! -e /etc/hosts ]; then
  while [ $# -gt 0 ]; do "$1" --gtest_filter="$2"; shift 2; done
  exit 0
fi
if ! unshare -m true 2>/dev/null; then
  echo "no mount namespace allowed here"
  exit 77
fi
etc=$(mktemp -d)
trap 'rmdir "$etc"' EXIT
# shellcheck disable=SC2016 # the inner shell expands its own arguments
unshare -m sh -eu -c '
  etc=$1; shift
  mount --make-rprivate /
  mount -t tmpfs tmpfs "$etc"
  cp -a /etc/. "$etc/"
  rm -f "$etc/hosts"
  mount --bind "$etc" /etc
  test ! -e /etc/hosts
  while [ $# -gt 0 ]; do "$1" --gtest_filter="$2"; shift 2; done
' sh "$etc" "$@"
