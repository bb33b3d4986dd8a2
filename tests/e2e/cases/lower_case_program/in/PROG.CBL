       identification division.
       program-id. lower.
       author. Ada Lovelace.
       data division.
       working-storage section.
       01  Total-Marks             pic 999 value 0.
       01  m                       pic 9 value 1.
       procedure division.
       main-line section.
       main-start.
           perform add-marks
           display 'Total: ' Total-Marks " (Done)"
           stop run.

       proc add-marks
       procbegin
      *    A Comment Keeps Its Case.
           :marks
           while m < 4
           begin
               add m to total-marks
               select
               case m = 2
               begin
                   display 'Two'
               otherwise
                   continue
               fi
               add 1 to M
           fi
       eproc
