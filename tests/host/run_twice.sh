#!/usr/bin/env bash
# Two runs of the host on one data folder: the second starts from what the first saved.
set -euo pipefail
quindar="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$quindar" --fast --seconds 120 --data-dir "$data" >"$data/first.log" 2>&1
"$quindar" --fast --seconds 120 --data-dir "$data" >"$data/second.log" 2>&1
first=$(sed -n 's/^quindar: .* play seconds \([0-9]*\)$/\1/p' "$data/first.log")
second=$(sed -n 's/^quindar: .* play seconds \([0-9]*\)$/\1/p' "$data/second.log")
echo "play seconds: first run $first, second run $second"
[ -n "$first" ] && [ -n "$second" ] || { echo "no summary line"; exit 1; }
[ "$first" -ge 100 ] || { echo "the first run counted too few seconds"; exit 1; }
[ $((second - first)) -ge 100 ] && [ $((second - first)) -le 120 ] || { echo "the second run did not start from the first"; exit 1; }
if grep -q "Insert a default record" "$data/second.log"; then echo "the second run made a new archive row"; exit 1; fi
