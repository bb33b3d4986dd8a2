       IDENTIFICATION DIVISION.
       PROGRAM-ID. WARNS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X               PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           &IFDFE DEBUG
           DISPLAY X
      #    DISPLAY "HASH"
      X    DISPLAY "LEFT OUT"
           &ENDIF
           &IFDEF TRACING
           DISPLAY "TRACE"
           STOP RUN.
