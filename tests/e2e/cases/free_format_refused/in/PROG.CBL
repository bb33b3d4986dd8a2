>>SOURCE FORMAT IS FREE
identification division.
program-id. freeform.
procedure division.
    display "written in free format"
    perform until 1 = 1
        continue
    end-perform
    stop run.
