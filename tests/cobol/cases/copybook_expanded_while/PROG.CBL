       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTING.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                      PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           PERFORM COUNT-UP
           DISPLAY 'DONE ' N
           STOP RUN.
       PROC COUNT-UP
       PROCBEGIN
           COPY COUNTUP REPLACING LIMIT BY 3.
           COPY COUNTUP
               REPLACING ==LIMIT== BY ==2==.
       EPROC
