       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXECLINE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-ID                   PIC 9(4) VALUE 0.
       01  WS-NAME                 PIC X(10) VALUE SPACES.
       01  WS-CITY                 PIC X(10) VALUE SPACES.
       PROCEDURE DIVISION.
       MAIN-START.
           EXEC SQL
               SELECT CUST_ID, NAME,   CITY
                 INTO :WS-ID, :WS-NAME, :WS-CITY
                 FROM CUSTOMER
                WHERE CUST_ID IN (1,2, 3)
           END-EXEC
           MOVE 1 TO WS-ID, MOVE 2 TO WS-ID
           PERFORM P1
           STOP RUN.
       PROC P1
       PROCBEGIN
           WHILE WS-ID < 4
           BEGIN
               EXEC SQL UPDATE CUSTOMER SET NAME = :WS-NAME,
                                            CITY = :WS-CITY
                        WHERE CUST_ID = :WS-ID END-EXEC
               ADD 1 TO WS-ID
           FI
       EPROC
