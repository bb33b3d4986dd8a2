       IDENTIFICATION DIVISION.
       PROGRAM-ID. INV.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  RD-STATE PIC 9(4) VALUE 1.
       01  X PIC 9.
       01  ERR PIC 9.
       01  BAD PIC 9 VALUE 1.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM READER
           DISPLAY X
           PERFORM READER
           DISPLAY X
           PERFORM CHECK
           DISPLAY ERR
           STOP RUN.
       IPROC READER
       PSVNAME RD-STATE PROCBEGIN
           MOVE 1 TO X
           SREAD
           MOVE 2 TO X
       EPROC
       PROC CHECK
       PROCBEGIN
           POSIT
               MOVE 0 TO ERR
               SELECT
               CASE BAD = 1 BEGIN QUIT
               FI
           ADMIT
               MOVE 1 TO ERR
           FI
       EPROC
       RPROC WALK
       PSVNAME W-PSV PSVTHREAD W-SP PROCBEGIN
           MOVE 1 TO X
           RCALL
           RETURN
       EPROC
