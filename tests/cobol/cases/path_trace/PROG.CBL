       IDENTIFICATION DIVISION.
       PROGRAM-ID. TRACED.
      * Path and trace insertion: every paragraph and branch reports
      * its trace number and label through VALMOND-TRACE; the
      * debugging line runs in the DEBUGGING MODE the translation adds.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SOURCE-COMPUTER. IBM-PC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM COUNT-UP
      D    DISPLAY 'A DEBUGGING LINE, COMPILED IN DEBUGGING MODE'
           IF N = 3
               DISPLAY 'THREE'
           ELSE
               DISPLAY 'NOT THREE'
           END-IF
           PERFORM CLASSIFY
           PERFORM LEAVE-IT
           STOP RUN.
       LEAVE-IT.
           DISPLAY 'LEAVING'
           EXIT PROGRAM.
       NOTHING-TO-TRACE.
           EXIT.
      * The trace paragraph and its data area come from the copybooks
      * that ship with kelpran, found with -I.
           COPY VALMTRACE.

       PROC COUNT-UP
       PROCBEGIN
           WHILE N < 3
           BEGIN
               ADD 1 TO N
           FI
       EPROC

       PROC CLASSIFY
       PROCBEGIN
           EVALUATE N
           WHEN 1
               DISPLAY 'ONE'
           WHEN 3
               DISPLAY 'N IS THREE'
           WHEN OTHER
               DISPLAY 'OTHER'
           END-EVALUATE
           ADD 7 TO N
               ON SIZE ERROR DISPLAY 'TOO BIG'
           END-ADD
           DISPLAY 'N ' N
       EPROC
