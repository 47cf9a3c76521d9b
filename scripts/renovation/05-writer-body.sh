#!/usr/bin/env bash
# The file key no longer rides into the writers' bodies: the error log is always the open
# file's, so writeBody(RunContext&) and the per-file helpers lose the key they kept.
source "$(dirname "$0")/lib.sh"

perl_all 's/\bwriteBody\(RunContext& c, const QString&(?: key)?\)/writeBody(RunContext& c)/g;
          s/\bwriteBody\(c, key\)/writeBody(c)/g;
          s/\b(\w+File)\(c, key\)\.writeBody\(\)/$1(c).writeBody()/g;
          s/\b(\w+File)\(RunContext& c, QString key\)/$1(RunContext& c)/g;
          s/, key_\(std::move\(key\)\)//g;
          $_ = "" if /^\s*QString key_;\s*$/;'
