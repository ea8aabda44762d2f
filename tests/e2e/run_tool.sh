#!/usr/bin/env bash
# The built program's window on a program folder, against logger-sim on a
# pseudo-terminal: the logger must receive the start-up read of the point
# count. The folder is the executable's (beside), or, with the executable in
# a folder of its own, the one named by --program-folder (option) or by
# LOGGER_PROGRAM_FOLDER (environment).
#   run_tool.sh TOOL SIM [beside|option|environment]
set -euo pipefail
tool="$1"; sim="$2"; how="${3:-beside}"
dir=$(mktemp -d)
trap 'kill ${simpid:-} ${toolpid:-} 2>/dev/null || true; rm -rf "$dir" "${elsewhere:-}"' EXIT
run=("$dir/logger-tool")
if [ "$how" = beside ]; then
  cp "$tool" "$dir/logger-tool"
else
  elsewhere=$(mktemp -d)
  cp "$tool" "$elsewhere/logger-tool"
  run=("$elsewhere/logger-tool")
  [ "$how" = option ] && run+=(--program-folder "$dir")
  [ "$how" = environment ] && export LOGGER_PROGRAM_FOLDER="$dir"
fi
printf '4,9600\r\n' > "$dir/comm.set"
printf '0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n' > "$dir/ModSet.set"
"$sim" --folder "$dir" --port 4 --points 5 --verbose --ready-file "$dir/ready" 2> "$dir/sim.log" &
simpid=$!
for _ in $(seq 100); do [ -s "$dir/ready" ] && break; sleep 0.05; done
QT_QPA_PLATFORM=offscreen "${run[@]}" > "$dir/tool.log" 2>&1 &
toolpid=$!
for _ in $(seq 100); do grep -q "<- 02 03 00 A1 00 01 D5 DB" "$dir/sim.log" && break; sleep 0.05; done
grep -q "<- 02 03 00 A1 00 01 D5 DB" "$dir/sim.log" || { echo "no start-up read"; cat "$dir/sim.log" "$dir/tool.log"; exit 1; }
grep -q -- "-> 02 03 02 00 05" "$dir/sim.log" || { echo "no reply"; cat "$dir/sim.log"; exit 1; }
sleep 1
kill -0 "$toolpid" || { echo "the tool ended"; cat "$dir/tool.log"; exit 1; }
echo "1 passed, 0 failed"
