#!/usr/bin/env bash
# Whole-process timings of lumeqa-cli (Release build), quoted as medians:
#   1. `lumeqa-cli --json` on a 20-constraint problem beside glpsol on the same problem
#      written as an LP file, run in turn (A B A B ...), each as a fresh process;
#   2. --batch over generated 10-constraint problems, on one thread (--jobs 1) and on every
#      core: problems per second, the speed-up, the peak resident memory, for 10,000 and
#      100,000 lines (flat memory: the two agree), and whether both wrote the same bytes.
# usage: bench/cli_vs_glpsol.sh [BUILD_DIR] [RUNS] [BATCH_LINES]
set -euo pipefail
build=${1:-build/bench}
runs=${2:-21}
lines=${3:-100000}
cli="$build/lumeqa-cli"
[ -x "$cli" ] || { echo "no $cli: build it first (./dev bench-cli does)" >&2; exit 2; }
[ -n "$(type -P glpsol)" ] || { echo "glpsol missing (Debian glpk-utils)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The regular 20-gon round the origin: a·x + b·y <= 50 for 20 directions, objective 2x+y
# (the problem of bench/cli_bench.cpp).
awk 'BEGIN {
    pi = atan2(0, -1)
    for (k = 0; k < 20; ++k) {
        c = 10 * cos(2 * pi * k / 20); s = 10 * sin(2 * pi * k / 20)
        a = c < 0 ? -int(-c + 0.5) : int(c + 0.5); b = s < 0 ? -int(-s + 0.5) : int(s + 0.5)
        printf "%d %d\n", a, b
    }
}' >"$work/rows"
cli_args=(--json -z 2x+y --)
while read -r a b; do
    term() { # coefficient variable first
        local c=$1 v=$2 first=$3 t=""
        [ "$c" -eq 0 ] && return
        if [ "$c" -lt 0 ]; then t="-"; elif [ "$first" -eq 0 ]; then t="+"; fi
        [ "${c#-}" -ne 1 ] && t="$t${c#-}"
        printf '%s%s' "$t" "$v"
    }
    first_b=1; [ "$a" -ne 0 ] && first_b=0
    cli_args+=("$(term "$a" x 1)$(term "$b" y "$first_b")<=50")
done <"$work/rows"
{
    echo "Maximize"
    echo " z: 2 x + y"
    echo "Subject To"
    i=0
    while read -r a b; do
        if [ "$b" -lt 0 ]; then echo " c$i: $a x - ${b#-} y <= 50"; else echo " c$i: $a x + $b y <= 50"; fi
        i=$((i + 1))
    done <"$work/rows"
    echo "Bounds"
    echo " x free"
    echo " y free"
    echo "End"
} >"$work/problem.lp"

now() { date +%s%N; }
median_ms() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] / 1e6 }'; }

"$cli" "${cli_args[@]}" >"$work/answer.json"
glpsol --lp "$work/problem.lp" -o "$work/glpsol.txt" >"$work/discard.txt"
: >"$work/cli.ns"
: >"$work/glpsol.ns"
for ((r = 0; r < runs; ++r)); do
    t0=$(now); "$cli" "${cli_args[@]}" >"$work/discard.txt"; t1=$(now)
    echo $((t1 - t0)) >>"$work/cli.ns"
    t0=$(now); glpsol --lp "$work/problem.lp" -o "$work/glpsol.txt" >"$work/discard.txt"; t1=$(now)
    echo $((t1 - t0)) >>"$work/glpsol.ns"
done
echo "20 constraints, $runs runs each, median wall time:"
echo "  lumeqa-cli --json  $(median_ms <"$work/cli.ns") ms"
echo "  glpsol --lp        $(median_ms <"$work/glpsol.ns") ms"
echo "  lumeqa answer: $(cat "$work/answer.json")"

# Batch: tangents of a circle about a random centre, 10 directions, and a random objective.
make_batch() { # lines file
    awk -v n="$1" 'BEGIN {
        srand(12); pi = atan2(0, -1)
        for (i = 0; i < n; ++i) {
            cx = int(rand() * 21) - 10; cy = int(rand() * 21) - 10; r = 1 + int(rand() * 20)
            line = "{\"id\":" i ",\"constraints\":["
            for (k = 0; k < 10; ++k) {
                a = int(10 * cos(2 * pi * k / 10)); b = int(10 * sin(2 * pi * k / 10))
                c = int(r * sqrt(a * a + b * b) + a * cx + b * cy)
                line = line (k ? "," : "") "\"" a "x" (b < 0 ? "" : "+") b "y<=" c "\""
            }
            line = line "],\"objective\":\"" (int(rand() * 9) - 4) "x+" (1 + int(rand() * 5)) "y\"}"
            print line
        }
    }' >"$2"
}
cores=$(nproc)
for n in $((lines / 10)) "$lines"; do
    make_batch "$n" "$work/batch.jsonl"
    for jobs in 1 "$cores"; do
        /usr/bin/time -f "%e %M" -o "$work/time.txt" \
            "$cli" --batch "$work/batch.jsonl" --jobs "$jobs" >"$work/answers-$jobs.jsonl" || true
        read -r seconds peak_kb <"$work/time.txt"
        echo "$seconds" >"$work/seconds-$jobs"
        answered=$(grep -c '"result"' "$work/answers-$jobs.jsonl" || true)
        awk -v n="$n" -v j="$jobs" -v s="$seconds" -v m="$peak_kb" -v a="$answered" 'BEGIN {
            printf "batch of %d lines (10 constraints each), %d thread(s): %.2f s, %.0f problems/s, peak %.1f MB, %d answered\n",
                n, j, s, (s > 0 ? n / s : 0), m / 1024, a
        }'
    done
    same="differ"
    cmp -s "$work/answers-1.jsonl" "$work/answers-$cores.jsonl" && same="are the same bytes"
    awk -v c="$cores" -v one="$(cat "$work/seconds-1")" -v all="$(cat "$work/seconds-$cores")" -v same="$same" 'BEGIN {
        printf "  speed-up on %d cores: %.2f; the answers of 1 and %d threads %s\n", c, (all > 0 ? one / all : 0), c, same
    }'
done
