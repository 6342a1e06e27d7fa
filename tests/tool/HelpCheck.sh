#!/usr/bin/env bash
# The help and the README keep up with the options:
#  - every option a varmex-tool command's source knows (a "--name" string in the file that holds the command's
#    help) is explained in that command's --help;
#  - every option in a command's --help is in the README's section on that command ("### `varmex-tool NAME`");
#  - every option in the other programs' --help is in the README.
# Usage: HelpCheck.sh SOURCE_DIR VARMEX_TOOL [OTHER_PROGRAM...]
set -euo pipefail
source=$1 tool=$2
shift 2
readme="$source/README.md"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The long options explained in a help text: the tags of its indented option lines.
options_of() { grep -oE '^  (-[A-Za-z], )?--[a-z][a-z0-9-]*' | grep -oE -- '--[a-z][a-z0-9-]*' | { grep -vx -- --help || true; } | sort -u; }

# Whether the text on standard input names the option (--profile is not --profile-file).
mentions() { grep -qE -- "(^|[^a-z0-9-])$1([^a-z0-9-]|\$)"; }

# The README's section on a command, up to the next heading.
readme_section() { awk -v head="### \`varmex-tool $1\`" '$0 == head {on = 1; next} on && /^#/ {exit} on' "$readme"; }

for file in "$source"/src/tool/*.cpp; do
  commands=$(grep -oE 'const CommandHelp& [a-z]+Help\(\) \{' "$file" | sed -E 's/.*& ([a-z]+)Help.*/\1/' || true)
  [ -n "$commands" ] || continue
  helped=$(for command in $commands; do "$tool" "$command" --help | options_of; done | sort -u)
  for option in $(sed 's|^ *//.*||' "$file" | grep -oE '"--[a-z][a-z0-9-]*' | cut -c2- | sort -u); do
    [ "$option" = --help ] && continue
    grep -qx -- "$option" <<<"$helped" ||
      fail "$(basename "$file") knows $option, but the --help of $(echo $commands | tr ' ' '/') does not explain it"
  done
  for command in $commands; do
    section=$(readme_section "$command")
    [ -n "$section" ] || {
      fail "README.md has no section '### \`varmex-tool $command\`'"
      continue
    }
    for option in $("$tool" "$command" --help | options_of); do
      mentions "$option" <<<"$section" || fail "README.md's section on varmex-tool $command does not mention $option"
    done
  done
done

for program in "$@"; do
  for option in $("$program" --help | options_of); do
    mentions "$option" <"$readme" || fail "README.md does not mention $(basename "$program") $option"
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "every option is in its command's --help and in the README"
