#!/bin/sh
# Runs the benchmarks once and writes their figures into docs/performance.md, between the
# markers "<!-- perf-report:begin -->" and "<!-- perf-report:end -->" (the rest of the file is
# left as it is). Every figure is read against the reference loops measured in the same program.
#   tools/perf_report.sh [BUILD_DIR]    (default build; an optimised build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build="$root/$build" ;; esac
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
load=$(cut -d' ' -f1 /proc/loadavg)

for bench in headless_bench render_bench present_bench crescent_bench blit_bench blend_bench; do
  echo "running $bench" >&2
  "$build/bench/$bench" --benchmark_format=json --benchmark_out="$out/$bench.json" \
    --benchmark_out_format=json >/dev/null
done

python3 - "$out" "$root/docs/performance.md" "$load" <<'EOF'
import json, os, subprocess, sys, datetime

out, doc = sys.argv[1], sys.argv[2]

def load(name):
    with open(os.path.join(out, name + ".json")) as f:
        data = json.load(f)
    rows = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate":
            rows.setdefault(b["run_name"], {})[b["aggregate_name"]] = b
        else:
            rows.setdefault(b["run_name"], {}).setdefault("runs", []).append(b)
    return rows

def agg(rows, name, what="median"):
    r = rows[name]
    return r[what] if what in r else r["runs"][0]

def find(rows, prefix):
    return next(k for k in rows if k.startswith(prefix))

def t(b, unit):
    scale = {"ns": 1e-3, "us": 1, "ms": 1e3}[b["time_unit"]]
    v = b["real_time"] * scale
    return v / 1e3 if unit == "ms" else v

def three(rows, name, unit, fmt="{:.1f}"):
    return " / ".join(fmt.format(t(agg(rows, name, w), unit)) for w in ("min", "median", "max"))

def refs(rows):
    blend = agg(rows, find(rows, "Reference_TableBlendScreen"))
    expand = agg(rows, find(rows, "Reference_PaletteExpandScreen"))
    return "blend {:.0f} us, expansion {:.0f} us".format(t(blend, "us"), t(expand, "us"))

h, r = load("headless_bench"), load("render_bench")
p, c, bl, bt = load("present_bench"), load("crescent_bench"), load("blit_bench"), load("blend_bench")
lines = []
add = lines.append
add("Measured {} by `tools/perf_report.sh` on a machine of {} cores{}, RelWithDebInfo.".format(
    datetime.date.today().isoformat(), os.cpu_count(),
    " (load average {:.1f} at the start)".format(float(sys.argv[3]))))
add("")
add("| Figure | Aim | min / median / max | Reference in the same run (median) |")
add("| --- | --- | --- | --- |")
total_steps, total_ms = 0, 0.0
for n in range(1, 5):
    name = find(h, "BM_DemoPlay/{}/".format(n))
    m = agg(h, name)
    steps = int(m["steps"])
    total_steps += steps
    total_ms += t(m, "ms")
    add("| Headless play, demonstration {} ({:,} steps) | | {} us a step | {} |".format(
        n, steps, " / ".join("{:.1f}".format(agg(h, name, w)["us_per_step"]) for w in ("min", "median", "max")),
        refs(h) if n == 1 else ""))
add("| Headless play, all four (sum of medians) | | {:.1f} ms for {:,} steps: {:.1f} us, {:,.0f} x real time | |".format(
    total_ms, total_steps, total_ms * 1e3 / total_steps, total_steps * 9 / total_ms))
for n in range(1, 5):
    name = find(h, "BM_DemoDrawn/{}/".format(n))
    ratios = [agg(h, name, w)["drawn_over_undrawn"] for w in ("min", "median", "max")]
    add("| Demonstration {} drawn every pass, whole run against undrawn | at most 2.5 x | {} x (drawing {:.1f} us a step) | |".format(
        n, " / ".join("{:.2f}".format(x) for x in ratios), agg(h, name)["drawing_us_per_step"]))
empty, cached = find(h, "BM_StartUpEmptyFolder"), find(h, "BM_StartUpWithCaches")
add("| Start-up to the first pass, empty folder (clock) | | {} ms (processor {:.0f} ms) | |".format(
    three(h, empty, "ms"), agg(h, empty)["cpu_ms"]))
add("| Start-up to the first pass, caches in place (clock) | | {} ms (processor {:.0f} ms) | |".format(
    three(h, cached, "ms"), agg(h, cached)["cpu_ms"]))
add("| Empty folder against caches in place (medians) | at most 1.6 x | {:.2f} x | |".format(
    t(agg(h, empty), "ms") / t(agg(h, cached), "ms")))
play = find(r, "BM_PlayFrame")
add("| Busy play picture | | {} us | {} |".format(three(r, play, "us"), refs(r)))
views = find(r, "BM_AreaViews")
v = agg(r, views)
add("| Every area's start view ({:.0f} areas, each the quickest of 15 visits): costliest against plainest | at most 1.25 x | {:.2f} x ({:.0f} us against {:.0f} us: {}) | |".format(
    v["areas"], v["costliest_over_plainest"], v["costliest_us"], v["plainest_us"], v.get("label", "")))
# The aims of the present, the expansion and the crescent were first set in microseconds on a
# machine where the reference blend took 345 us and the reference expansion 107 us; they are held
# as the same multiples of the references measured beside them.
def against(rows, name, ref, what, aim):
    ratio = t(agg(rows, name), "us") / t(agg(rows, find(rows, ref)), "us")
    return "{:.3g} x the reference {}, aim {:.3g} x: {}".format(ratio, what, aim, "held" if ratio <= aim else "missed")
present = find(p, "BM_PresentSdlOffscreen")
add("| SDL present, offscreen driver | at most 1.40 x the reference expansion (150 us against 107 us) | {} us ({}) | {} |".format(
    three(p, present, "us"), against(p, present, "Reference_PaletteExpandScreen", "expansion", 150 / 107), refs(p)))
try:
    expand = find(p, "BM_ExpandScreenThroughPalette")
    add("| 8-bit to 32-bit expansion of a screen | at most 1.12 x the reference expansion (120 us against 107 us) | {} us ({}) | |".format(
        three(p, expand, "us"), against(p, expand, "Reference_PaletteExpandScreen", "expansion", 120 / 107)))
except StopIteration:
    pass
cres = next(k for k in c if not k.startswith("Reference"))
add("| Crescent shot (bands drawn and blended) | at most 0.0145 x the reference blend (5 us against 345 us) | {} us ({}) | {} |".format(
    three(c, cres, "us", "{:.2f}"), against(c, cres, "Reference_TableBlendScreen", "blend", 5 / 345), refs(c)))
for k in bt:
    if k.startswith("BM_Build49TablesAsLoaded"):
        add("| The 49 blend tables as loading builds them, one thread | | {:.1f} ms | |".format(t(agg(bt, k), "ms")))
    if k.startswith("BM_Build49TablesOnAllCores"):
        add("| The 49 blend tables on all cores, as loading builds them | | {:.1f} ms | |".format(t(agg(bt, k), "ms")))

begin, end = "<!-- perf-report:begin -->", "<!-- perf-report:end -->"
with open(doc) as f:
    text = f.read()
table = begin + "\n" + "\n".join(lines) + "\n" + end
if begin in text and end in text:
    text = text[:text.index(begin)] + table + text[text.index(end) + len(end):]
else:
    text = text.rstrip("\n") + "\n\n" + table + "\n"
with open(doc, "w") as f:
    f.write(text)
print("\n".join(lines))
EOF
