# awk -f table.awk READINGS budgets.txt: sets the readings ("figure value", sorted by value) beside their budgets.
function summary(figure, how) { return reading[figure, how == "max" ? count[figure] : int((count[figure] + 1) / 2)] }
function derive(figure, value) { reading[figure, ++count[figure]] = value }

FILENAME == ARGV[1] { derive($1, $2); next }

FNR == 1 {
  if (count["first_frame_ms"])
    derive("first_frame_ratio", summary("first_frame_ms", "median") / summary("bare_first_frame_ms", "median"))
  if (count["peak_mb"]) derive("extra_mb", summary("peak_mb", "max") - summary("bare_mb", "median"))
  printf "%-54s %12s %10s\n", "", "measured", "budget"
}

!/^#/ {
  split($0, field, / *\| */)
  figure = field[1]; test = field[3]; budget = field[4]; unit = field[5]
  value = summary(figure, field[2]) + 0
  met = test == "~=" ? value >= budget - 0.5 : value <= budget + 0
  printf "%-54s %9s %-2s %7s %-2s  %s\n", field[6], count[figure] ? sprintf("%.3g", value) + 0 : "-", unit, budget,
         test ? unit : "", !count[figure] ? "not run" : !test ? "" : met ? "ok" : "MISSED"
}
