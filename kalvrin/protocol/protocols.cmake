# The protocols, each the start-up and report of kalvrin/protocol/<name>.cpp. The one list that
# the libraries, kalvrin_add_checker, the installed package and the source form all go by.
set(KALVRIN_PROTOCOLS native icpc cms ejudge dmoj)
