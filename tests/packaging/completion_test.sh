#!/bin/bash
# The bash completion of pentad-cli offers the commands, kinds and options its usage names.
# Usage: completion_test.sh COMPLETION_SCRIPT PENTAD_CLI
set -u
# shellcheck source=/dev/null
source "$1"
program=$2
failed=0

# What the completion offers for the words after the program, the last one being completed.
offered() {
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _pentad_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '
}

expect() {
    local want=$1
    shift
    local got
    got=$(offered "$@")
    if [[ $got != "$want" ]]; then
        echo "pentad-cli $* <TAB>: expected '$want', got '$got'"
        failed=1
    fi
}

cd "$(mktemp -d)" || exit 1
touch scheme.sfl bets.txt
mkdir home

expect "report restore" re
expect "backtest" --home home ba
expect "--help --home --version" --
expect "add remove set" draws ""
expect "advanced basic cold omission query stats trend" report ""
expect "--per-page --positions" report trend --p
expect "--periods --prize" calc --p
expect "1 2 feed" download --server ""
expect "all any" report query --relation ""
expect "scheme.sfl" filter --filter s
expect "bets.txt" check --results b
expect "home" --home h
exit $failed
