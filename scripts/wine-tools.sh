# Where Wine is, for the Windows scripts to source: Debian's wine64 and the wineserver beside it
# (WINE names another wine).
wine=${WINE:-/usr/lib/wine/wine64}
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
