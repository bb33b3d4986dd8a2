       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXECS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           EXEC SQL INCLUDE SQLCA END-EXEC.
       01  WS-NAME                 PIC X(10) VALUE 'ABCDEFGHIJ'.
       01  WS-ID                   PIC 9(4) VALUE 0.
       01  IX                      PIC 9 VALUE 2.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           EXEC SQL SELECT NAME INTO :WS-NAME FROM T
                    WHERE ID = :WS-ID AND (A = :WS-ID) END-EXEC
           DISPLAY WS-NAME (IX : 3) WS-NAME (1 :IX)
           PERFORM P1
           STOP RUN.
       PROC P1
       PROCBEGIN
           WHILE IX < 4
           BEGIN
               EXEC SQL SELECT NAME INTO :WS-NAME FROM T
                        WHERE ID = :WS-ID END-EXEC
               IF IX = 3
                   EXEC CICS RETURN END-EXEC
               END-IF
               DISPLAY WS-NAME (IX : 3) WS-NAME (1 :IX)
               ADD 1 TO IX
           FI
       EPROC
