# bash completion of wendra: the commands, their options and values, and the language codes of
# the installation (asked of the program itself, with the --data-dir of the line).

_wendra_languages() {
    local program=$1 dir=$2
    if [[ -n $dir ]]; then
        "$program" languages --data-dir "$dir" 2>/dev/null | cut -f 1
    else
        "$program" languages 2>/dev/null | cut -f 1
    fi
}

_wendra() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]} command= dir= i word
    local -a operands=()
    # The command, the --data-dir and the operands before the word being completed; an option's
    # value is no operand.
    local takes_value='--data-dir|--send|--output|--limit|--charset|--format|--script|--width|--zoom|--listen|--port|--workers|--max-connections|--idle-timeout|--open-pairs'
    local options_end=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((!options_end)) && [[ $word == -- ]]; then
            options_end=1
        elif ((!options_end)) && [[ $word =~ ^($takes_value)$ ]]; then
            [[ $word == --data-dir ]] && dir=${COMP_WORDS[i + 1]}
            ((i++))
        elif ((!options_end)) && [[ $word == --data-dir=* ]]; then
            dir=${word#--data-dir=}
        elif ((!options_end)) && [[ $word == -* && $word != - ]]; then
            :
        elif [[ -z $command ]]; then
            command=$word
        else
            operands+=("$word")
        fi
    done

    case $prev in
    --data-dir)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    --send)
        COMPREPLY=($(compgen -W 'Run OpenDict\;' -- "$cur"))
        return
        ;;
    --output)
        COMPREPLY=($(compgen -W 'latin phonetic' -- "$cur"))
        return
        ;;
    --format)
        COMPREPLY=($(compgen -W '1A 1B 2A 2B tsv stardict dictd csv' -- "$cur"))
        return
        ;;
    --charset)
        COMPREPLY=($(compgen -W 'UTF8 ALLCHAR LATIN1' -- "$cur"))
        return
        ;;
    --script)
        COMPREPLY=($(compgen -W 'latin greek cyrillic irish thai lao phonetic hebrew arabic devanagari runic' -- "$cur"))
        return
        ;;
    --limit | --width | --zoom | --listen | --port | --workers | --max-connections | --idle-timeout | --open-pairs)
        return
        ;;
    esac

    local -a options
    case $command in
    '')
        COMPREPLY=($(compgen -W 'lookup languages export render serve userdict --data-dir --send --version --help' -- "$cur"))
        return
        ;;
    lookup) options=(--json --forms --remarks --output --limit --data-dir --help) ;;
    languages) options=(--json --data-dir --help) ;;
    export) options=(--charset --format --sorted --data-dir --help) ;;
    render) options=(--script --width --zoom --data-dir --help) ;;
    serve) options=(--listen --port --workers --max-connections --idle-timeout --open-pairs --data-dir --help) ;;
    userdict) options=(--data-dir --help) ;;
    *) return ;;
    esac
    if [[ $cur == -* ]] && ((!options_end)); then
        COMPREPLY=($(compgen -W "${options[*]}" -- "$cur"))
        return
    fi
    case $command in
    lookup | export)
        if ((${#operands[@]} < 2)); then
            local codes
            codes=$(_wendra_languages "$program" "$dir")
            [[ $command == export ]] && codes+=$'\n-'
            COMPREPLY=($(compgen -W "$codes" -- "$cur"))
        elif [[ $command == export ]]; then
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    render)
        ((${#operands[@]} == 1)) && COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    userdict)
        if ((${#operands[@]} == 0)); then
            COMPREPLY=($(compgen -W 'import export' -- "$cur"))
        elif ((${#operands[@]} == 1)); then
            COMPREPLY=($(compgen -W "$(_wendra_languages "$program" "$dir")" -- "$cur"))
        else
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    esac
}

complete -F _wendra wendra
