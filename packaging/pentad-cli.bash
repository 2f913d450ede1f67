# bash completion for pentad-cli: its commands, their kinds and their options, read from the
# program's own usage (pentad-cli --help, pentad-cli COMMAND --help), so they follow the
# program as it is.

# The entries of a usage on standard input: "WORD1 WORD2" of every line indented by two spaces.
_pentad_cli_entries() {
    sed -n 's/^  \([^ ]\+\)\( \+\([^ ]*\)\)\?.*/\1 \3/p'
}

_pentad_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local program=${COMP_WORDS[0]} command='' kind='' i

    case $prev in
        --home) mapfile -t COMPREPLY < <(compgen -d -- "$cur"); return ;;
        --filter|--results|--csv|--pdf) mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
        --server) mapfile -t COMPREPLY < <(compgen -W "1 2 feed" -- "$cur"); return ;;
        --relation) mapfile -t COMPREPLY < <(compgen -W "all any" -- "$cur"); return ;;
    esac

    # The command and its kind ("report trend", "draws add") among the words before.
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --home) ((i++)) ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=${COMP_WORDS[i]}
               elif [[ -z $kind ]]; then kind=${COMP_WORDS[i]}; fi ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "--home --help --version" -- "$cur")
        else
            local commands
            commands=$("$program" --help 2>/dev/null | _pentad_cli_entries | cut -d' ' -f1 | sort -u)
            mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
        fi
        return
    fi

    local usage kinds=''
    usage=$("$program" "$command" ${kind:+"$kind"} --help 2>/dev/null | grep -v 'pentad-cli')
    [[ -z $kind ]] &&
        kinds=$(_pentad_cli_entries <<<"$usage" | cut -d' ' -f2 | LC_ALL=C grep -x '[a-z]\+' | sort -u)
    if [[ $cur == -* ]]; then
        local options
        options=$(LC_ALL=C grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)
        mapfile -t COMPREPLY < <(compgen -W "$options --help" -- "$cur")
    elif [[ -n $kinds ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$kinds" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

complete -o filenames -F _pentad_cli pentad-cli
