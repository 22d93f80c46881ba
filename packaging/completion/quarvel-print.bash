# bash completion for quarvel-print                                   -*- shell-script -*-

_quarvel_print() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        -o | --output)
            _filedir -d
            return
            ;;
        -P | --printer)
            # A name has no blanks; what follows one marks the default printer.
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(quarvel-print --list-printers 2>/dev/null | sed 's/ .*//')" -- "$cur"))
            return
            ;;
        --encoding)
            COMPREPLY=($(compgen -W "$(iconv -l 2>/dev/null | tr -d ',/' )" -- "$cur"))
            return
            ;;
        --settings | --password-file)
            _filedir
            return
            ;;
        --describe)
            if $split; then
                COMPREPLY=($(compgen -W 'json text markdown sql-postgresql sql-sqlite' -- "$cur"))
                return
            fi
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-o --output -P --printer --list-printers --settings --password-file
            --encoding --stop-on-error -r --recursive --describe --describe= --verify -h --help --version' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir '@(db|dbf)'
} &&
    complete -F _quarvel_print quarvel-print

# ex: filetype=sh
