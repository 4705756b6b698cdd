#!/usr/bin/env bash
# The package installer with stand-ins for dpkg-query, apt-get and id (no real package is touched):
# packages dpkg has never heard of are installed, installed ones are not asked for again, a user
# who is not root is told what is missing, and a failing apt-get is reported with its status.
#   install_packages_test.sh <the package installer>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"

# dpkg-query -W -f=FORMAT PACKAGE...: $KNOWN names the packages it reports installed ("all" for
# every one); like the real one, it ends with status 1 when it has never heard of one of them.
cat > "$work/bin/dpkg-query" << 'EOF'
#!/usr/bin/env bash
shift 2
printf '%s\n' "$@" > "$WORK/asked.txt"
status=0
for package in "$@"; do
  if [ "$KNOWN" = all ] || grep -qx "$package" <<< "$KNOWN"; then
    echo "installed $package"
  else
    echo "dpkg-query: no packages found matching $package" >&2
    status=1
  fi
done
exit "$status"
EOF
cat > "$work/bin/apt-get" << 'EOF'
#!/usr/bin/env bash
echo "$*" >> "$WORK/apt-get.log"
[ "$1" = update ] || exit "$APT_STATUS"
EOF
printf '#!/bin/sh\necho "$USER_ID"\n' > "$work/bin/id"
chmod +x "$work/bin/"*

fail() {
  echo "$1"
  exit 1
}

# install <known> <user id> <apt-get status>: runs the installer; its status, its output in
# out.txt and err.txt.
install() {
  rm -f "$work/apt-get.log"
  touch "$work/apt-get.log"
  local status=0
  WORK=$work KNOWN=$1 USER_ID=$2 APT_STATUS=$3 PATH="$work/bin:$PATH" \
    bash "$installer" > "$work/out.txt" 2> "$work/err.txt" || status=$?
  return "$status"
}
installer=$1

install "" 0 0 || fail "nothing known to dpkg: status $?: $(cat "$work/err.txt")"
every=$(paste -sd' ' "$work/asked.txt")
[ -n "$every" ] || fail "dpkg-query was asked about no package"
grep -qx "install -y -qq --no-install-recommends $every" "$work/apt-get.log" ||
  fail "nothing known to dpkg: apt-get was not asked for every package: $(cat "$work/apt-get.log")"
grep -q "$every" "$work/out.txt" || fail "the installer did not say what it installs: $(cat "$work/out.txt")"

install all 0 0 || fail "all installed: status $?"
[ ! -s "$work/apt-get.log" ] || fail "all installed: apt-get was asked: $(cat "$work/apt-get.log")"

known=$(grep -vx -e cmake -e xvfb "$work/asked.txt")
status=0
install "$known" 1000 0 || status=$?
[ "$status" -eq 1 ] || fail "missing as a user: status $status"
grep -q "Missing packages: cmake xvfb" "$work/err.txt" || fail "missing as a user: $(cat "$work/err.txt")"
grep -q "apt-get install cmake xvfb" "$work/err.txt" || fail "missing as a user: no command given"
[ ! -s "$work/apt-get.log" ] || fail "missing as a user: apt-get was asked"

status=0
install "$known" 0 100 || status=$?
[ "$status" -eq 100 ] || fail "apt-get failing: status $status"
grep -q "could not install.*status 100" "$work/err.txt" || fail "apt-get failing: $(cat "$work/err.txt")"
echo "the installer installs what dpkg does not know, asks nothing more, and reports what fails"
