# The protocols, each the start-up and report of kalvrin/protocol/<name>.cpp. The one list that
# the libraries, kalvrin_add_checker, the installed package and the source form all go by.
set(KALVRIN_PROTOCOLS native icpc cms ejudge dmoj)
# The input validators' modes, each the main() of kalvrin/validator/<mode>.cpp: icpc, the ICPC
# format's validator (NAME-icpc), and plain, the run on files (NAME).
set(KALVRIN_VALIDATOR_MODES icpc plain)
