#!/bin/sh
# The strip that CPack runs over the packaged programs: also drops the compiler banners (.comment)
# and the .note section, as Debian's own packaging does.
exec strip --remove-section=.comment --remove-section=.note "$@"
